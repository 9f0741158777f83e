# The browser build's compile and link steps, run by tools/web/build.sh:
#   make -f tools/web/web.mk ROOT=<repo> OUT=<folder> OBJ=<object folder>
# The runtime, the content loader, the game, the device pieces that need no
# window, the browser platform and the composition root, compiled with
# Debian's emscripten.

CXX := em++
CXXFLAGS := -std=c++20 -fexceptions -O2 -Wall -Wextra -I$(ROOT)/src -I$(OBJ)/include
LDFLAGS := -O2 -fexceptions -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMINIFY_HTML=0 \
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free \
  -sEXPORTED_RUNTIME_METHODS=ccall,addRunDependency,removeRunDependency \
  --js-library $(ROOT)/src/platform/web/canvas.js --js-library $(ROOT)/src/platform/web/page.js \
  --preload-file $(ROOT)/content@/content

# What in src/platform/core needs cairo (the painter, its pictures made in
# bands and class pictures).
CAIRO_ONLY := %/cairo_painter.cpp %/picture_bands.cpp %/cairo_picture.cpp %/class_picture.cpp
# Everything but what needs cairo, SDL or a native main.
SRC := $(wildcard $(ROOT)/src/runtime/*.cpp) \
  $(wildcard $(ROOT)/src/content/*.cpp) \
  $(shell find $(ROOT)/src/game -name '*.cpp' | sort) \
  $(filter-out $(CAIRO_ONLY),$(wildcard $(ROOT)/src/platform/core/*.cpp)) \
  $(wildcard $(ROOT)/src/platform/web/*.cpp) \
  $(ROOT)/src/app/game.cpp $(ROOT)/src/app/driver.cpp $(ROOT)/src/app/finger.cpp $(ROOT)/src/app/frame_probe.cpp $(ROOT)/src/app/main_web.cpp
OBJS := $(patsubst $(ROOT)/src/%.cpp,$(OBJ)/%.o,$(SRC))
CONTENT := $(shell find $(ROOT)/content -type f | sort)

# The content is checked once, here, by the game's own checks built for
# node from the same objects as the page; the page carries the digest of
# what passed (as the native build does) and reads that content without
# checking it again at every visit. Broken content fails the build with the
# checks' own messages.
CHECKER_SRC := $(wildcard $(ROOT)/src/runtime/*.cpp) \
  $(wildcard $(ROOT)/src/content/*.cpp) \
  $(shell find $(ROOT)/src/game -name '*.cpp' | sort) \
  $(filter-out $(CAIRO_ONLY),$(wildcard $(ROOT)/src/platform/core/*.cpp)) \
  $(ROOT)/src/app/game.cpp $(ROOT)/src/app/check_content_main.cpp
CHECKER_OBJS := $(patsubst $(ROOT)/src/%.cpp,$(OBJ)/%.o,$(CHECKER_SRC))
CHECKER_LDFLAGS := -O2 -fexceptions -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 \
  -sWASM_ASYNC_COMPILATION=0
NODE ?= node
CHECKED := $(OBJ)/generated/checked_content.cpp

all: $(OUT)/latchkey.js

$(OBJ)/include/nlohmann:
	mkdir -p $(OBJ)/include
	ln -sfn /usr/include/nlohmann $@

$(OBJ)/%.o: $(ROOT)/src/%.cpp | $(OBJ)/include/nlohmann
	@mkdir -p $(dir $@)
	$(CXX) $(CXXFLAGS) -MMD -MP -c $< -o $@

$(OBJ)/check-content.js: $(CHECKER_OBJS)
	$(CXX) $(CHECKER_OBJS) $(CHECKER_LDFLAGS) -o $@

$(CHECKED): $(OBJ)/check-content.js $(CONTENT)
	@mkdir -p $(dir $@)
	$(NODE) $(OBJ)/check-content.js $(ROOT)/content $@

$(OBJ)/generated/checked_content.o: $(CHECKED)
	$(CXX) $(CXXFLAGS) -c $< -o $@

$(OUT)/latchkey.js: $(OBJS) $(OBJ)/generated/checked_content.o $(CONTENT) $(ROOT)/src/platform/web/canvas.js $(ROOT)/src/platform/web/page.js
	@mkdir -p $(OUT)
	$(CXX) $(OBJS) $(OBJ)/generated/checked_content.o $(LDFLAGS) -o $@

-include $(OBJS:.o=.d) $(OBJ)/app/check_content_main.d
