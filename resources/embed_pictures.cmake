# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source that holds the built-in pictures as byte arrays and
# defines platform::built_in_picture_bytes over them. Run as
#   cmake -DOUTPUT=file.cpp -DSOURCE_DIR=dir -DFILES=a|b|... -P embed_pictures.cmake
# with FILES relative to SOURCE_DIR; a picture is found by its file name.
string(REPLACE "|" ";" files "${FILES}")
set(arrays "")
set(entries "")
set(index 0)
foreach(file IN LISTS files)
  file(READ "${SOURCE_DIR}/${file}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  get_filename_component(name "${file}" NAME)
  string(APPEND arrays "// ${file}\nconstexpr std::uint8_t k${index}[] = {\n    ${bytes}};\n")
  string(APPEND entries "    {\"${name}\", k${index}, sizeof k${index}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}.tmp" "// The built-in pictures' bytes, generated from resources/pictures.cmake by
// resources/embed_pictures.cmake. Do not edit.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include \"platform/picture.h\"

namespace {

${arrays}
struct Entry {
  const char* name;
  const std::uint8_t* bytes;
  std::size_t size;
};

constexpr Entry kPictures[] = {
${entries}};

}  // namespace

std::span<const std::uint8_t> platform::built_in_picture_bytes(
    const std::string& name) {
  for (const Entry& e : kPictures)
    if (name == e.name) return {e.bytes, e.size};
  return {};
}

std::vector<std::string> platform::built_in_picture_names() {
  std::vector<std::string> names;
  for (const Entry& e : kPictures) names.emplace_back(e.name);
  return names;
}
")
# Rewritten only when changed, so a configure does not rebuild it.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
