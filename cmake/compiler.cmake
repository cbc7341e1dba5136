option(TOVIN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Screens are glue and compile much faster at -O1; the engine and the tools ask for -O2 themselves.
add_compile_options(-O1 -g1 -Wall -Wextra -Werror -Wno-missing-field-initializers)
add_compile_definitions(_GLIBCXX_ASSERTIONS)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# What Debian asks of a program it installs: the libraries' bounds-checked functions, guarded stacks, and the
# linker's tables made read-only before the program starts. The sanitizers check more, and differently.
if(NOT TOVIN_SANITIZE)
  add_compile_definitions(_FORTIFY_SOURCE=2)
  add_compile_options(-fstack-protector-strong)
endif()
add_link_options(-Wl,-z,relro -Wl,-z,now)

if(TOVIN_SANITIZE)
  # The sanitizers' checks confuse g++ 12's flow analysis into false alarms inside the standard library.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
                      -Wno-maybe-uninitialized)
  add_link_options(-fsanitize=address,undefined)
endif()
