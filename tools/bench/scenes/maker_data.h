// The maker's example apps, videos and books for the scenes of the pages that show them, each with a picture
// of its own.
#pragma once

#include <string>
#include <string_view>

#include "bench/bench.h"
#include "engine/render/bitmap.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"

namespace tovin {

inline std::string ExampleMakerData(const TemporaryFolder& folder) {
  constexpr int kTiles = 9;
  constexpr int kPictureSide = 256;
  std::string data =
      "address.channel = https://video.example.org/channel\naddress.books = https://shop.example.com/books\n";
  for (int i = 1; i <= kTiles; ++i) {
    const std::string n = std::to_string(i), picture = folder.Path("p" + n + ".png");
    WriteFile(picture, Bitmap(kPictureSide, kPictureSide).EncodePng());
    data += "app.a" + n + " = App " + n + " | kids,family | com.example.a" + n + " | https://example.com/a" +
            n + " | " + picture + " | " + picture + "\n";
    data += "video.v" + n + " = Video " + n + " | https://video.example.org/" + n + " | " + picture + "\n";
    data +=
        "familyVideo.f" + n + " = Video " + n + " | https://video.example.org/f" + n + " | " + picture + "\n";
    data += "shop.book" + n + " = Book " + n + " | https://shop.example.com/b" + n + " | " + picture + "\n";
  }
  return data;
}

// A returning player's game in the shop's country with `data` in the maker's tables, and `screen` opened over
// its home screen, timed as `what`.
inline void OpenWithMakerData(Bench& bench, const TemporaryFolder& folder, const std::string& data,
                              std::string_view what, const std::string& screen) {
  bench.options.returning = true;
  bench.options.locale = "en_US";
  bench.options.beforeStart = [&folder, data] { Settings().Read(data, folder.Path("maker.conf")); };
  bench.Start();
  bench.Until("MainScreen");
  bench.Draw();
  bench.TimeOnce(what, [&] {
    bench.Open(screen);
    bench.Step();
    bench.Draw();
  });
}

}  // namespace tovin
