#pragma once
// libsndfile and libpulse are opened when the first sound is decoded or played, not at start-up: with the
// codecs libsndfile brings along they would be a fifth of the libraries loaded before the first window shows,
// for sounds that may not play for hours. Each is opened once and kept for the life of the process.

#include <pulse/error.h>
#include <pulse/simple.h>
#include <sndfile.h>

#include <string>

struct SndfileLibrary {
    decltype(&sf_open_fd) open_fd = nullptr;
    decltype(&sf_open_virtual) open_virtual = nullptr;
    decltype(&sf_readf_float) readf_float = nullptr;
    decltype(&sf_close) close = nullptr;
};

struct PulseLibrary {
    decltype(&pa_simple_new) simple_new = nullptr;
    decltype(&pa_simple_write) simple_write = nullptr;
    decltype(&pa_simple_drain) simple_drain = nullptr;
    decltype(&pa_simple_flush) simple_flush = nullptr;
    decltype(&pa_simple_free) simple_free = nullptr;
    decltype(&pa_strerror) strerror = nullptr;
    decltype(&pa_sample_spec_valid) sample_spec_valid = nullptr;
    decltype(&pa_channel_map_init_extend) channel_map_init_extend = nullptr;
    decltype(&pa_usec_to_bytes) usec_to_bytes = nullptr;
};

// The library with every function the program uses, or null when it cannot be opened; then failure, when
// given, receives the reason. Safe to call from any thread.
const SndfileLibrary *sndfileLibrary(std::string *failure = nullptr);
const PulseLibrary *pulseLibrary(std::string *failure = nullptr);
