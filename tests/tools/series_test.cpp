/*
 * Writes a mould, a series file and one emoji into a temporary folder, then checks the pictures
 * made from the rows and the errors for bad rows.
 */
#include "content/steps/series.h"

#include <gtest/gtest.h>

#include "platform/folders.h"

namespace tovin::tool {
namespace {

TEST(Series, FillsItsMouldForEachRowAndBlamesABadOne) {
  const TemporaryFolder temporary;
  const Path folder = temporary.Path();
  const FileSet emoji = {{"cat", R"(<svg width="128"><path fill="#fff" d="M0"/></svg>)"}};
  WriteFile(folder / "a.mould", R"(<svg id="{n}{3}">{picture 1}{outline 1}{inked 1 2}</svg>)");
  const auto make = [&](const std::string& rows) {
    WriteFile(folder / "a.series", "pets/{n} = a.mould x rows=2-3\n" + rows);
    Outputs outputs;
    AddSeries(folder / "a.series", emoji, outputs);
    outputs.Write(folder / "build");
  };

  // With rows=2-3 the first row makes no file. In the second, {3} is the "x" after the mould's
  // name, and {inked 1 2} turns the white fill to #f2f2ff for #00f.
  make("  cat #f00\n  cat #00f\n");
  EXPECT_FALSE(exists(folder / "build/resources/art/pets/1.svg"));
  EXPECT_EQ(ReadFile(folder / "build/resources/art/pets/2.svg"),
            R"(<svg id="2x"><path fill="#fff" d="M0"/><path d="M0"/><path fill="#f2f2ff" d="M0"/></svg>)");
  for (const std::string bad : {"  dog #00f\n", "  cat blue\n", "  cat\n"})
    EXPECT_THROW(make("  cat #f00\n" + bad), SourceError) << bad;
}

}  // namespace
}  // namespace tovin::tool
