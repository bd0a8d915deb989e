# Compile options shared by every target of the project.
add_library(sp_options INTERFACE)
target_compile_options(sp_options INTERFACE -Wall -Wextra -Wpedantic)
if(SP_WARNINGS_AS_ERRORS)
    target_compile_options(sp_options INTERFACE -Werror)
endif()
if(SP_SANITIZE)
    target_compile_options(sp_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                                -fno-omit-frame-pointer)
    target_link_options(sp_options INTERFACE -fsanitize=address,undefined)
endif()
# Everything includes by path from the repository root: "engine/core/GameObject.h".
target_include_directories(sp_options INTERFACE ${PROJECT_SOURCE_DIR})
