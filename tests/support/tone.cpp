/*
 * Makes the tone by running sox and opusenc on the first call, and keeps the bytes for later ones.
 */
#include "support/tone.h"

#include <cstdio>

namespace tovin {

const std::string& ToneFile() {
  static const std::string bytes = [] {
    std::string read;
    FILE* pipe = popen(
        "sox -V1 -n -r 48000 -b 16 -c 1 -t wav - synth 0.5 sine 200 vol 0.5 | opusenc --quiet --ignorelength "
        "- -",
        "r");
    // The int keeps a 0xFF byte distinct from EOF.
    for (int byte; (byte = fgetc(pipe)) != EOF;) read += static_cast<char>(byte);
    pclose(pipe);
    return read;
  }();
  return bytes;
}

}  // namespace tovin
