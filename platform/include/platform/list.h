// Linked lists of records. A walk moves on before it hands an element over, so
// the code handling an element may remove it (or any other) and the walk carries
// on with what followed. Removed nodes keep their forward link and are skipped.
#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace pf {

template <class T>
class List {
    struct Node {
        std::shared_ptr<T> value;
        std::shared_ptr<Node> next;
        Node* prev = nullptr;
        bool removed = false;
    };

public:
    using Ptr = std::shared_ptr<T>;

    List() : head_(std::make_shared<Node>()) {
        head_->next = nullptr;
        tail_ = head_.get();
    }
    ~List() { Clear(); }
    List(const List&) = delete;
    List& operator=(const List&) = delete;

    void AddFirst(Ptr v) {
        auto n = std::make_shared<Node>();
        n->value = std::move(v);
        n->next = head_->next;
        n->prev = head_.get();
        if (n->next) n->next->prev = n.get();
        else tail_ = n.get();
        head_->next = n;
        ++count_;
    }
    void AddLast(Ptr v) {
        auto n = std::make_shared<Node>();
        n->value = std::move(v);
        n->prev = tail_;
        tail_->next = n;
        tail_ = n.get();
        ++count_;
    }
    // Removes the first element that is this very record; nothing when absent.
    bool Remove(const T* v) {
        for (Node* n = head_->next.get(); n; n = n->next.get()) {
            if (!n->removed && n->value.get() == v) {
                Unlink(n);
                return true;
            }
        }
        return false;
    }
    bool Remove(const Ptr& v) { return Remove(v.get()); }
    bool Contains(const T* v) const {
        for (Node* n = head_->next.get(); n; n = n->next.get())
            if (!n->removed && n->value.get() == v) return true;
        return false;
    }
    void Clear() {
        while (head_->next) Unlink(head_->next.get());
    }
    int Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    Ptr First() const { return head_->next ? head_->next->value : nullptr; }
    Ptr Last() const { return tail_ != head_.get() ? tail_->value : nullptr; }
    Ptr ValueAtIndex(int index) const {
        int i = 0;
        for (Node* n = head_->next.get(); n; n = n->next.get())
            if (i++ == index) return n->value;
        return nullptr;
    }

    // Stable sort by a strict weak ordering.
    void Sort(const std::function<bool(const T&, const T&)>& less) {
        std::vector<Ptr> items = ToVector();
        std::stable_sort(items.begin(), items.end(), [&](const Ptr& a, const Ptr& b) { return less(*a, *b); });
        Clear();
        for (auto& p : items) AddLast(p);
    }
    std::vector<Ptr> ToVector() const {
        std::vector<Ptr> out;
        for (Node* n = head_->next.get(); n; n = n->next.get())
            if (!n->removed) out.push_back(n->value);
        return out;
    }

    class iterator {
    public:
        iterator() = default;
        explicit iterator(std::shared_ptr<Node> at) : next_(std::move(at)) { Advance(); }
        const Ptr& operator*() const { return cur_; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        bool operator!=(const iterator& o) const { return cur_ != o.cur_ || next_ != o.next_; }
        bool operator==(const iterator& o) const { return !(*this != o); }

    private:
        // Hands over the next live node and steps past it first.
        void Advance() {
            cur_.reset();
            while (next_) {
                std::shared_ptr<Node> n = next_;
                next_ = n->next;
                if (!n->removed) {
                    cur_ = n->value;
                    return;
                }
            }
        }
        Ptr cur_;
        std::shared_ptr<Node> next_;
    };
    iterator begin() const { return iterator(head_->next); }
    iterator end() const { return iterator(); }

private:
    void Unlink(Node* n) {
        // The removed node keeps its next link so that a walk standing on it goes on.
        std::shared_ptr<Node> keep = n->prev->next;  // holds n alive during relink
        n->removed = true;
        n->value.reset();
        n->prev->next = n->next;
        if (n->next) n->next->prev = n->prev;
        else tail_ = n->prev;
        --count_;
    }

    std::shared_ptr<Node> head_;
    Node* tail_;
    int count_ = 0;
};

}  // namespace pf
