// Helpers for tests: temporary data trees and inline fixture files.
#pragma once
#include <string>

namespace testing_support {

// A fresh folder under the system's temp folder, removed when the object dies.
class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    const std::string& Root() const { return root_; }
    std::string Path(const std::string& rel) const { return root_ + "/" + rel; }
    // Writes text (bytes as given) at rel, creating folders on the way.
    void Write(const std::string& rel, const std::string& text) const;
    std::string Read(const std::string& rel) const;
    bool Exists(const std::string& rel) const;

private:
    std::string root_;
};

}  // namespace testing_support
