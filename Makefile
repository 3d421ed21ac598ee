# The two commands: `make run` and `make test`.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
REL  := build/rel
ASAN := build/asan
TREE := build/Hopvane
# The tests' own data tree, beside the sanitizer build; the tests find it through
# HOPVANE_TREE_DIR (tests/CMakeLists.txt), so the player's tree is never touched.
TEST_TREE := $(ASAN)/Hopvane
# The shipped levels' own checks (every solution replayed, the careless-play
# sweep, the trace identity of the tile passes) play a great many frames: they run
# in an optimised build of their own, with its own data tree; everything else,
# the play timelines and the soak included, runs under the sanitizers.
PLAYS := build/plays
PLAYS_TREE := $(PLAYS)/Hopvane
PLAYS_TESTS := ^(Packs/ShippedReplay|Shipped/SweepIdentity|Shipped/OneIdeaSweep)\.
# libFuzzer builds (clang): `make fuzz SECONDS=N` runs each target N seconds.
FUZZ := build/fuzz
SECONDS ?= 60
FUZZ_TARGETS := pack_scan pack_load index settings scores music_rules png wav ogg
# Readers that take values of any length get inputs up to 2 MB (libFuzzer's own
# limit follows the largest seed, a few hundred bytes here), and their corpus
# starts with each seed's first line grown by a megabyte.
FUZZ_LARGE := pack_scan pack_load index settings scores
FUZZ_MAX_LEN := 2097152

.PHONY: run test test-run deps build build-test tree tree-test bench fuzz soak clean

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
	@cmake -S . -B $(PLAYS) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOPVANE_TESTS=ON -DHOPVANE_BENCH=OFF >/dev/null
	@cmake --build $(PLAYS) -j $(JOBS) --target test_trace hopvane-trace hopvane hopvane-gen

tree-test: build-test
	@# No player keeps levels here: the tests' tree always gets the shipped packs as they are now.
	@for f in data/levels/*.lev; do rm -f "$(TEST_TREE)/Hopvane10_Levels/$$(basename "$$f")"; done
	@scripts/make-tree.sh $(ASAN) $(TEST_TREE)
	@for f in data/levels/*.lev; do rm -f "$(PLAYS_TREE)/Hopvane10_Levels/$$(basename "$$f")"; done
	@scripts/make-tree.sh $(PLAYS) $(PLAYS_TREE)

test:
	@scripts/leaves-alone.sh $(TREE) $(MAKE) --no-print-directory test-run JOBS=$(JOBS)

test-run: tree-test
	cd $(ASAN) && LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 ctest --output-on-failure -j $(JOBS) -E '$(PLAYS_TESTS)'
	cd $(PLAYS) && ctest --output-on-failure -j $(JOBS) -R '$(PLAYS_TESTS)'

# The long soak: every shipped level played FRAMES frames on random controls.
FRAMES ?= 20000
soak: tree-test
	cd $(ASAN) && HOPVANE_SOAK_FRAMES=$(FRAMES) LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 ctest --output-on-failure -j $(JOBS) -R Soak

bench: build
	@for b in $(REL)/bench/bench_*; do [ -x "$$b" ] && xvfb-run -a -s "-screen 0 1600x1200x24" env SDL_AUDIODRIVER=dummy "$$b"; done

# Each target grows its own corpus in build/fuzz/corpus (started from a copy of its
# seeds); a crash leaves its input in build/fuzz/crashes and stops the run.
fuzz:
	@scripts/install-deps.sh clang libclang-rt-dev
	@cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DHOPVANE_FUZZ=ON -DHOPVANE_TESTS=OFF -DHOPVANE_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ) -j $(JOBS) --target fuzz-targets
	@mkdir -p $(FUZZ)/crashes
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ)/corpus/$$t && cp -n tests/fuzz/seeds/$$t/* $(FUZZ)/corpus/$$t/ && \
	  echo "== $$t: $(SECONDS) s" && \
	  len=; case " $(FUZZ_LARGE) " in *" $$t "*) len=-max_len=$(FUZZ_MAX_LEN); \
	    for s in tests/fuzz/seeds/$$t/*; do g="$(FUZZ)/corpus/$$t/long-$${s##*/}"; [ -e "$$g" ] || \
	      { head -n1 "$$s" | tr -d '\r\n'; head -c 1048576 /dev/zero | tr '\0' A; printf '\r\n'; tail -n +2 "$$s"; } >"$$g"; \
	    done;; esac; \
	  SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  $(FUZZ)/tests/fuzz/fuzz_$$t $(FUZZ)/corpus/$$t -max_total_time=$(SECONDS) $$len \
	    -artifact_prefix=$(CURDIR)/$(FUZZ)/crashes/$$t- -print_final_stats=1 2>$(FUZZ)/$$t.log \
	  || { tail -60 $(FUZZ)/$$t.log; exit 1; }; \
	  grep -E "^stat::number_of_executed_units|^INFO: seed corpus|cov:" $(FUZZ)/$$t.log | tail -2; \
	done

clean:
	rm -rf $(REL) $(ASAN) $(PLAYS) $(FUZZ)
