/*
 * Opens libsndfile or libpulse the first time it is asked for and looks up, by name, each function
 * the program calls, keeping the handle and any failure for the rest of the process. Each getter
 * keeps a static table of function pointers and a static OpenedLibrary, made by a lambda that
 * fills that table through resolve. C++ runs such a static initializer once, even when threads
 * call at the same moment. The first failure, a library not found or a function missing, stops all
 * further lookups, is warned about once, and makes each later call return null with that reason.
 */
#include "platform/SoundLibraries.h"

#include <QDebug>

#include <dlfcn.h>

namespace {

// One shared library, opened for good, and its functions looked up by name.
class OpenedLibrary {
public:
    // RTLD_NOW binds the library's own symbols while opening, so a broken library fails here and
    // not in the middle of a sound; RTLD_LOCAL keeps its symbols away from other libraries.
    // dlerror gives the reason.
    explicit OpenedLibrary(const char *soname) : m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL))
    {
        if (!m_handle)
            m_failure = dlerror();
    }

    template <typename Function>
    void resolve(Function &function, const char *name)
    {
        // Once something has failed, nothing more is looked up: a null handle never reaches dlsym,
        // and the first reason is the one kept.
        if (!m_failure.empty())
            return;
        // dlsym returns void *, so the result is cast to the exact pointer type that the header
        // took from the library's declaration.
        function = reinterpret_cast<Function>(dlsym(m_handle, name));
        if (!function)
            m_failure = std::string("no ") + name + " in the sound library";
    }

    // Said once, when the library is first wanted: without it the program plays no sound files (the
    // default tone stands in) or no sounds at all.
    void warnIfFailed() const
    {
        if (!m_failure.empty())
            qWarning().noquote() << "Sound library not available:" << QString::fromStdString(m_failure);
    }

    // The library when all its functions were found, or null with the reason in failure.
    template <typename Library>
    const Library *result(const Library &library, std::string *failure) const
    {
        // The table may be partly filled after a failure, so it is handed out only when every
        // lookup succeeded.
        if (m_failure.empty())
            return &library;
        if (failure)
            *failure = m_failure;
        return nullptr;
    }

private:
    void *m_handle;
    std::string m_failure;
};

} // namespace

const SndfileLibrary *sndfileLibrary(std::string *failure)
{
    static SndfileLibrary library;
    // Warning inside the one-time initializer says it once per process, however often callers ask;
    // the table is static, so the lambda reaches it without capturing.
    static const OpenedLibrary opened = [] {
        OpenedLibrary opening("libsndfile.so.1");
        opening.resolve(library.open_fd, "sf_open_fd");
        opening.resolve(library.open_virtual, "sf_open_virtual");
        opening.resolve(library.readf_float, "sf_readf_float");
        opening.resolve(library.close, "sf_close");
        opening.warnIfFailed();
        return opening;
    }();
    return opened.result(library, failure);
}

const PulseLibrary *pulseLibrary(std::string *failure)
{
    static PulseLibrary library;
    static const OpenedLibrary opened = [] {
        OpenedLibrary opening("libpulse.so.0");
        opening.resolve(library.mainloop_new, "pa_mainloop_new");
        opening.resolve(library.mainloop_get_api, "pa_mainloop_get_api");
        opening.resolve(library.mainloop_prepare, "pa_mainloop_prepare");
        opening.resolve(library.mainloop_poll, "pa_mainloop_poll");
        opening.resolve(library.mainloop_dispatch, "pa_mainloop_dispatch");
        opening.resolve(library.mainloop_free, "pa_mainloop_free");
        opening.resolve(library.context_new, "pa_context_new");
        opening.resolve(library.context_connect, "pa_context_connect");
        opening.resolve(library.context_get_state, "pa_context_get_state");
        opening.resolve(library.context_errno, "pa_context_errno");
        opening.resolve(library.context_disconnect, "pa_context_disconnect");
        opening.resolve(library.context_unref, "pa_context_unref");
        opening.resolve(library.stream_new, "pa_stream_new");
        opening.resolve(library.stream_connect_playback, "pa_stream_connect_playback");
        opening.resolve(library.stream_get_state, "pa_stream_get_state");
        opening.resolve(library.stream_writable_size, "pa_stream_writable_size");
        opening.resolve(library.stream_write, "pa_stream_write");
        opening.resolve(library.stream_drain, "pa_stream_drain");
        opening.resolve(library.stream_flush, "pa_stream_flush");
        opening.resolve(library.stream_disconnect, "pa_stream_disconnect");
        opening.resolve(library.stream_unref, "pa_stream_unref");
        opening.resolve(library.operation_get_state, "pa_operation_get_state");
        opening.resolve(library.operation_cancel, "pa_operation_cancel");
        opening.resolve(library.operation_unref, "pa_operation_unref");
        opening.resolve(library.strerror, "pa_strerror");
        opening.resolve(library.sample_spec_valid, "pa_sample_spec_valid");
        opening.resolve(library.channel_map_init_extend, "pa_channel_map_init_extend");
        opening.resolve(library.usec_to_bytes, "pa_usec_to_bytes");
        opening.resolve(library.context_get_sink_info_by_name, "pa_context_get_sink_info_by_name");
        opening.resolve(library.context_set_sink_mute_by_name, "pa_context_set_sink_mute_by_name");
        opening.resolve(library.context_set_sink_volume_by_name, "pa_context_set_sink_volume_by_name");
        opening.warnIfFailed();
        return opening;
    }();
    return opened.result(library, failure);
}
