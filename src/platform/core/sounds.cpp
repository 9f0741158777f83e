#include "platform/core/sounds.h"

#include <algorithm>
#include <cmath>

namespace lk {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A small fixed-seed generator: the same noise on every run and machine.
class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed ? seed : 1) {}
  double uniform() {  // [0, 1)
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return (s_ >> 8) * (1.0 / 16777216.0);
  }
  double bipolar() { return uniform() * 2 - 1; }

 private:
  uint32_t s_;
};

// A resonant band-pass filter (peak gain 1 at its centre).
class BandPass {
 public:
  BandPass(double freq, double q) {
    double w0 = 2 * kPi * freq / kSoundRate;
    double alpha = std::sin(w0) / (2 * q);
    double a0 = 1 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2 * std::cos(w0) / a0;
    a2_ = (1 - alpha) / a0;
  }
  double operator()(double x) {
    double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

double smoothstep(double e0, double e1, double x) {
  double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Scales to a peak just under full scale and fades the very end, so the
// sound neither clips nor ends in a click.
SynthSound finish(std::vector<double> v, double peak, double fadeSeconds) {
  size_t fade = std::min(v.size(), static_cast<size_t>(fadeSeconds * kSoundRate));
  for (size_t i = 0; i < fade; ++i) v[v.size() - 1 - i] *= static_cast<double>(i) / fade;
  double m = 0;
  for (double x : v) m = std::max(m, std::fabs(x));
  double g = m > 0 ? peak / m : 0;
  SynthSound s;
  s.samples.reserve(v.size());
  for (double x : v) s.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(x * g, -1.0, 1.0) * 32767)));
  return s;
}

void putLe(std::vector<uint8_t>& b, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

}  // namespace

double SynthSound::seconds() const { return static_cast<double>(samples.size()) / kSoundRate; }

int16_t SynthSound::peak() const {
  int m = 0;
  for (int16_t s : samples) m = std::max(m, std::abs(static_cast<int>(s)));
  return static_cast<int16_t>(std::min(m, 32767));
}

// A door swinging open: the hinge creaks as stick-slip pulses ringing
// through the wood's resonances, speeding up as the door swings and slowing
// as it comes to rest, with a breath of moving air; then the latch clunks
// back (a low thump and a metal click) and settles with a smaller click.
SynthSound synthDoorOpen() {
  const double length = 0.9;
  const size_t n = static_cast<size_t>(length * kSoundRate);
  std::vector<double> creakPart(n, 0.0), airPart(n, 0.0), latchPart(n, 0.0);
  Noise rng(0x5eed0d00u);

  const double creakEnd = 0.62;
  BandPass r1(430, 9), r2(1150, 11), r3(2550, 7);
  BandPass air(600, 0.7);
  double nextPulse = 0.012;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSoundRate;
    double impulse = 0;
    if (t < creakEnd && t >= nextPulse) {
      // Pulse rate: 35 Hz, rising to about 95 Hz mid-swing, easing to 50 Hz.
      double u = t / creakEnd;
      double rate = 35 + 60 * std::sin(kPi * std::min(1.0, u * 1.3)) + 15 * u;
      impulse = 0.6 + 0.4 * rng.uniform();
      nextPulse = t + (1.0 / rate) * (0.85 + 0.3 * rng.uniform());
    }
    double env = smoothstep(0.0, 0.06, t) * (1 - smoothstep(creakEnd - 0.12, creakEnd, t));
    double creak = 0.9 * r1(impulse) + 0.7 * r2(impulse) + 0.35 * r3(impulse);
    creakPart[i] = env * creak;
    airPart[i] = env * air(rng.bipolar());
  }

  auto latch = [&](double at, double gain, uint32_t seed) {
    Noise nz(seed);
    BandPass body(1800, 2.5);
    double phase = 0;
    for (size_t i = static_cast<size_t>(at * kSoundRate); i < n; ++i) {
      double dt = static_cast<double>(i) / kSoundRate - at;
      if (dt > 0.25) break;
      double f = 80 + 50 * std::exp(-dt / 0.02);  // the thump drops in pitch
      phase += 2 * kPi * f / kSoundRate;
      double thump = 0.8 * std::sin(phase) * std::exp(-dt / 0.05);
      double knock = 0.6 * body(nz.bipolar()) * std::exp(-dt / 0.01);
      double ping = 0.35 * (std::sin(2 * kPi * 3200 * dt) + 0.6 * std::sin(2 * kPi * 4730 * dt)) *
                    std::exp(-dt / 0.006);
      double attack = std::min(1.0, dt / 0.0008);
      latchPart[i] += gain * attack * (thump + knock + ping);
    }
  };
  latch(0.66, 1.0, 0xc1a44u);
  latch(0.705, 0.35, 0xc1a45u);

  // The parts are balanced by their peaks: the creak a little under the
  // latch, so the swing is heard and the clunk still lands, and the air
  // well under both.
  auto peakOf = [](const std::vector<double>& v) {
    double m = 0;
    for (double x : v) m = std::max(m, std::fabs(x));
    return m > 0 ? m : 1;
  };
  double cg = 0.6 / peakOf(creakPart), ag = 0.04 / peakOf(airPart), lg = 1.0 / peakOf(latchPart);
  std::vector<double> out(n);
  for (size_t i = 0; i < n; ++i) out[i] = cg * creakPart[i] + ag * airPart[i] + lg * latchPart[i];
  return finish(std::move(out), 0.85, 0.03);
}

// A crisp pick-up click: a short falling chirp over a low pop, with a
// sharp noise transient at the front.
SynthSound synthClick() {
  const double length = 0.08;
  const size_t n = static_cast<size_t>(length * kSoundRate);
  std::vector<double> out(n, 0.0);
  Noise rng(0xc11c5u);
  double phase = 0, prevNoise = 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kSoundRate;
    double f = 700 + 2200 * std::exp(-t / 0.03);
    phase += 2 * kPi * f / kSoundRate;
    double chirp = 0.8 * std::sin(phase) * std::exp(-t / 0.012);
    double pop = 0.3 * std::sin(2 * kPi * 180 * t) * std::exp(-t / 0.02);
    double nz = rng.bipolar();
    double tick = 0.5 * (nz - prevNoise) * std::exp(-t / 0.0015);  // high-passed burst
    prevNoise = nz;
    double attack = std::min(1.0, t / 0.0004);
    out[i] = attack * (chirp + pop + tick);
  }
  return finish(std::move(out), 0.85, 0.005);
}

std::vector<uint8_t> wavBytes(const SynthSound& s) {
  std::vector<uint8_t> b;
  uint32_t dataBytes = static_cast<uint32_t>(s.samples.size() * 2);
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  putLe(b, 36 + dataBytes, 4);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  putLe(b, 16, 4);
  putLe(b, 1, 2);  // PCM
  putLe(b, 1, 2);  // mono
  putLe(b, kSoundRate, 4);
  putLe(b, kSoundRate * 2, 4);
  putLe(b, 2, 2);
  putLe(b, 16, 2);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  putLe(b, dataBytes, 4);
  for (int16_t v : s.samples) putLe(b, static_cast<uint16_t>(v), 2);
  return b;
}

std::map<std::string, SynthSound> librarySounds() {
  std::map<std::string, SynthSound> s;
  s["door_open"] = synthDoorOpen();
  s["click_snd"] = synthClick();
  return s;
}

}  // namespace lk
