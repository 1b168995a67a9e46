#pragma once
// libsndfile and libpulse are opened when the first sound is decoded or played, not at start-up: with the
// codecs libsndfile brings along they would be a fifth of the libraries loaded before the first window shows,
// for sounds that may not play for hours. Each is opened once and kept for the life of the process.

#include <pulse/pulseaudio.h>
#include <sndfile.h>

#include <string>

struct SndfileLibrary {
    decltype(&sf_open_fd) open_fd = nullptr;
    decltype(&sf_open_virtual) open_virtual = nullptr;
    decltype(&sf_readf_float) readf_float = nullptr;
    decltype(&sf_close) close = nullptr;
};

// libpulse's own main loop, driven by the thread that plays (platform/PulseOutput.cpp), with a context and a stream.
struct PulseLibrary {
    decltype(&pa_mainloop_new) mainloop_new = nullptr;
    decltype(&pa_mainloop_get_api) mainloop_get_api = nullptr;
    decltype(&pa_mainloop_prepare) mainloop_prepare = nullptr;
    decltype(&pa_mainloop_poll) mainloop_poll = nullptr;
    decltype(&pa_mainloop_dispatch) mainloop_dispatch = nullptr;
    decltype(&pa_mainloop_free) mainloop_free = nullptr;
    decltype(&pa_context_new) context_new = nullptr;
    decltype(&pa_context_connect) context_connect = nullptr;
    decltype(&pa_context_get_state) context_get_state = nullptr;
    decltype(&pa_context_errno) context_errno = nullptr;
    decltype(&pa_context_disconnect) context_disconnect = nullptr;
    decltype(&pa_context_unref) context_unref = nullptr;
    decltype(&pa_stream_new) stream_new = nullptr;
    decltype(&pa_stream_connect_playback) stream_connect_playback = nullptr;
    decltype(&pa_stream_get_state) stream_get_state = nullptr;
    decltype(&pa_stream_writable_size) stream_writable_size = nullptr;
    decltype(&pa_stream_write) stream_write = nullptr;
    decltype(&pa_stream_drain) stream_drain = nullptr;
    decltype(&pa_stream_flush) stream_flush = nullptr;
    decltype(&pa_stream_disconnect) stream_disconnect = nullptr;
    decltype(&pa_stream_unref) stream_unref = nullptr;
    decltype(&pa_operation_get_state) operation_get_state = nullptr;
    decltype(&pa_operation_cancel) operation_cancel = nullptr;
    decltype(&pa_operation_unref) operation_unref = nullptr;
    decltype(&pa_strerror) strerror = nullptr;
    decltype(&pa_sample_spec_valid) sample_spec_valid = nullptr;
    decltype(&pa_channel_map_init_extend) channel_map_init_extend = nullptr;
    decltype(&pa_usec_to_bytes) usec_to_bytes = nullptr;
    // The output's loudness (platform/PulseOutput.cpp, PulseLoudness).
    decltype(&pa_context_get_sink_info_by_name) context_get_sink_info_by_name = nullptr;
    decltype(&pa_context_set_sink_mute_by_name) context_set_sink_mute_by_name = nullptr;
    decltype(&pa_context_set_sink_volume_by_name) context_set_sink_volume_by_name = nullptr;
};

// The library with every function the program uses, or null when it cannot be opened; then failure, when
// given, receives the reason. Safe to call from any thread.
const SndfileLibrary *sndfileLibrary(std::string *failure = nullptr);
const PulseLibrary *pulseLibrary(std::string *failure = nullptr);
