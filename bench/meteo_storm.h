// The busiest battle moment (see meteo_storm_setup.h), kept up for as long as a benchmark runs.

#pragma once

#include "bench_support.h"
#include "meteo_storm_setup.h"
#include "platform/random.h"

namespace dd::bench {

struct MeteoStorm {
  MeteoStorm() {
    rng.Seed(20261222);
    WireIn(director, graphics, rng);
    layer = StartMeteoStorm(director);
  }
  ~MeteoStorm() { WireOut(director); }

  void Frame() { StormFrame(director, *layer); }

  BenchGraphics graphics{512, 512};
  Director director;
  LibcRng rng;
  MapLayer* layer = nullptr;
};

}  // namespace dd::bench
