# Two commands: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/asan

.PHONY: run test setup fuzz check-standalone

setup:
	bash scripts/setup.sh

run: setup
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELKOR_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target velkor_mixer
	./$(RELEASE_DIR)/src/velkor_mixer

# The tests build in batches (unity). CMake runs again on the existing cache every time, which
# sorts new files into batches; the fuzzer's own clang build follows, then the tests and the
# fuzzing run.
test: setup
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELKOR_SANITIZE=ON -DVELKOR_UNITY=ON \
	  -DVELKOR_LINE_DEBUG=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	JOBS=$(JOBS) bash scripts/run_fuzz.sh build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) bash scripts/run_fuzz.sh run

# The link's fuzz target alone (also part of `make test`); FUZZ_SECONDS sets the fuzzing time.
fuzz: setup
	JOBS=$(JOBS) bash scripts/run_fuzz.sh

# Every file compiled on its own, without batches or precompiled headers: shows a file that leans
# on a header it does not include. Not part of `make test`.
check-standalone: setup
	cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELKOR_SANITIZE=ON \
	  -DVELKOR_PCH=OFF -DVELKOR_UNITY=OFF -DVELKOR_LINE_DEBUG=ON
	cmake --build build/plain -j $(JOBS)
