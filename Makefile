# Thin wrapper over CMake; `make demo` and `make test` are the two entry points.
JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: setup demo test release clean

setup:
	./scripts/setup

release: setup
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELTO_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

demo: release
	mkdir -p build/demo
	rm -f build/demo/contract.docx
	$(RELEASE_DIR)/zelto_md2docx/zelto_md2docx examples/contract.md build/demo/contract.docx
	@echo "written: build/demo/contract.docx"

test: setup
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELTO_TESTS=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf build
