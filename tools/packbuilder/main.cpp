// temple-packbuilder INPUT_FOLDER OUTPUT_ROOT: writes OUTPUT_ROOT/<pack>/ (content/README.md).
#include <iostream>

#include "pack_builder.h"

// Exits with 2 on a wrong argument count, 1 with Build's error on stderr, and 0 after printing the
// pack folder as the sole stdout line.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: temple-packbuilder INPUT_FOLDER OUTPUT_ROOT\n";
    return 2;
  }
  const pack_builder::Result result = pack_builder::Build(argv[1], argv[2]);
  if (!result.ok) {
    std::cerr << "temple-packbuilder: " << result.error << "\n";
    return 1;
  }
  std::cout << result.packFolder.string() << "\n";
  return 0;
}
