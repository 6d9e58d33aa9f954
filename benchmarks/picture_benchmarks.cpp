// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding every built-in GIF and JPEG picture from its embedded bytes, with
// no cache in between: the decoders' share of the window's creation.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <string>
#include <vector>

#include "platform/picture.h"

namespace {

struct EmbeddedPicture {
  bool jpeg;
  QByteArray bytes;
};

// Names with other extensions are left out. QByteArray copies the bytes, so the list owns its data
// and fetching it stays outside the timed loop.
std::vector<EmbeddedPicture> embedded_pictures() {
  std::vector<EmbeddedPicture> pictures;
  for (const std::string& name : platform::built_in_picture_names()) {
    if (!name.ends_with(".gif") && !name.ends_with(".jpg")) continue;
    const auto bytes = platform::built_in_picture_bytes(name);
    pictures.push_back({name.ends_with(".jpg"),
                        QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                   static_cast<qsizetype>(bytes.size()))});
  }
  return pictures;
}

void BM_DecodeAllPictures(benchmark::State& state) {
  const std::vector<EmbeddedPicture> pictures = embedded_pictures();
  if (pictures.empty()) {
    state.SkipWithError("no built-in pictures");
    return;
  }
  // The sum of the encoded sizes, so the reported throughput is compressed input per second, not
  // pixels produced.
  std::int64_t bytes = 0;
  for (const auto& p : pictures) bytes += p.bytes.size();
  std::string error;
  for (auto _ : state) {
    for (const auto& p : pictures) {
      const std::span<const std::uint8_t> data(
          reinterpret_cast<const std::uint8_t*>(p.bytes.constData()),
          static_cast<std::size_t>(p.bytes.size()));
      // A new image for every picture, so no buffer is carried over and its allocation and release
      // are part of the measured time.
      DecodedImage image;
      const bool ok = p.jpeg ? decode_jpeg(data, image, error)
                             : decode_gif(data, image, error);
      if (!ok) state.SkipWithError(error.c_str());
      // Makes the pixels count as used, so the compiler cannot drop the decoding as work without
      // effect.
      benchmark::DoNotOptimize(image.argb.data());
    }
  }
  state.SetLabel(std::to_string(pictures.size()) + " pictures");
  state.SetBytesProcessed(state.iterations() * bytes);
}
// Rates and times follow the wall clock, not the CPU time of the benchmark's thread.
BENCHMARK(BM_DecodeAllPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
