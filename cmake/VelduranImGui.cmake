# Dear ImGui from the Debian package libimgui-dev (1.86, FreeType builder).
#
#   velduran_imgui           imported target: the package's static library and
#                            headers (included as system headers, so that the
#                            macros expanded in our code do not trip our
#                            warnings), with FreeType and stb.
#   velduran_imgui_backends  the GLFW and OpenGL 3 backends, compiled from the
#                            package's sources. The package's static library
#                            carries copies of them too; ours are listed first
#                            at link time, so the linker takes these.
#
# Included once, from ui_kit/CMakeLists.txt.

include_guard(GLOBAL)

find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(IMGUI_LIBRARY NAMES libimgui.a imgui REQUIRED)
# The package builds the atlas packer and its stb_truetype path against the
# shared stb library (libstb-dev, pulled in by libimgui-dev).
find_library(STB_LIBRARY NAMES stb REQUIRED)
find_path(IMGUI_BACKEND_SOURCE_DIR imgui_impl_glfw.cpp
  PATHS /usr/share/doc/libimgui-dev/examples/backends REQUIRED NO_DEFAULT_PATH)

add_library(velduran_imgui STATIC IMPORTED GLOBAL)
set_target_properties(velduran_imgui PROPERTIES IMPORTED_LOCATION "${IMGUI_LIBRARY}")
target_include_directories(velduran_imgui SYSTEM INTERFACE
  "${IMGUI_INCLUDE_DIR}" "${IMGUI_INCLUDE_DIR}/backends")
target_link_libraries(velduran_imgui INTERFACE Freetype::Freetype "${STB_LIBRARY}")

add_library(velduran_imgui_backends STATIC
  "${IMGUI_BACKEND_SOURCE_DIR}/imgui_impl_glfw.cpp"
  "${IMGUI_BACKEND_SOURCE_DIR}/imgui_impl_opengl3.cpp")
target_link_libraries(velduran_imgui_backends PUBLIC velduran_imgui glfw OpenGL::GL ${CMAKE_DL_LIBS})
# Third-party code: none of our warning flags.
target_compile_options(velduran_imgui_backends PRIVATE -w)
