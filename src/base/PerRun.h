#pragma once

namespace Detail {

void AtEndOfRun(void (*destroy)());

template <class T>
inline T* perRunInstance = nullptr;

} // namespace Detail

/// The one `T` of this run of the application, made on first use. All mutable static state lives in such objects, so
/// that a test can start the application twice in one process. Main thread only.
template <class T>
T& PerRun() {
    if (!Detail::perRunInstance<T>) [[unlikely]] {
        Detail::perRunInstance<T> = new T();
        Detail::AtEndOfRun([] {
            delete Detail::perRunInstance<T>;
            Detail::perRunInstance<T> = nullptr;
        });
    }
    return *Detail::perRunInstance<T>;
}

/// Destroys every `PerRun` object, the youngest first.
void EndRun();
