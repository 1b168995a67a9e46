#include "platform/SoundLibraries.h"

#include <QDebug>

#include <dlfcn.h>

namespace {

// One shared library, opened for good, and its functions looked up by name.
class OpenedLibrary {
public:
    explicit OpenedLibrary(const char *soname) : m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL))
    {
        if (!m_handle)
            m_failure = dlerror();
    }

    template <typename Function>
    void resolve(Function &function, const char *name)
    {
        if (!m_failure.empty())
            return;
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
    // libpulse-simple brings libpulse, where the helpers live; both are found through its handle.
    static const OpenedLibrary opened = [] {
        OpenedLibrary opening("libpulse-simple.so.0");
        opening.resolve(library.simple_new, "pa_simple_new");
        opening.resolve(library.simple_write, "pa_simple_write");
        opening.resolve(library.simple_drain, "pa_simple_drain");
        opening.resolve(library.simple_flush, "pa_simple_flush");
        opening.resolve(library.simple_free, "pa_simple_free");
        opening.resolve(library.strerror, "pa_strerror");
        opening.resolve(library.sample_spec_valid, "pa_sample_spec_valid");
        opening.resolve(library.channel_map_init_extend, "pa_channel_map_init_extend");
        opening.resolve(library.usec_to_bytes, "pa_usec_to_bytes");
        opening.warnIfFailed();
        return opening;
    }();
    return opened.result(library, failure);
}
