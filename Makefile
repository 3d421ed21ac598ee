# The two commands: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
REL  := build/rel
ASAN := build/asan
TREE := build/Hopvane
# The tests' own data tree, beside the sanitizer build; the tests find it through
# HOPVANE_TREE_DIR (tests/CMakeLists.txt), so the player's tree is never touched.
TEST_TREE := $(ASAN)/Hopvane

.PHONY: run test test-run deps build build-test tree tree-test bench clean

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(REL) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOPVANE_TESTS=OFF -DHOPVANE_BENCH=ON >/dev/null
	@cmake --build $(REL) -j $(JOBS)

tree: build
	@scripts/make-tree.sh $(REL) $(TREE)

run: tree
	cd $(TREE) && ./hopvane

build-test: deps
	@cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DHOPVANE_SANITIZE=ON -DHOPVANE_TESTS=ON -DHOPVANE_BENCH=OFF >/dev/null
	@cmake --build $(ASAN) -j $(JOBS)

tree-test: build-test
	@scripts/make-tree.sh $(ASAN) $(TEST_TREE)

test:
	@scripts/leaves-alone.sh $(TREE) $(MAKE) --no-print-directory test-run JOBS=$(JOBS)

test-run: tree-test
	cd $(ASAN) && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(REL)/bench/bench_*; do [ -x "$$b" ] && xvfb-run -a -s "-screen 0 1600x1200x24" env SDL_AUDIODRIVER=dummy "$$b"; done

clean:
	rm -rf $(REL) $(ASAN)
