// On Windows an event host waits on handles, not file descriptors: the
// "descriptor" of an input watch is the value of a waitable handle. Kernel
// handles fit in 32 bits (Windows keeps them so for 32-bit programs' sake).
#pragma once

#include <windows.h>

#include <cstdint>

namespace quill {

inline int descriptorOfHandle(HANDLE handle) { return static_cast<int>(reinterpret_cast<intptr_t>(handle)); }
inline HANDLE handleOfDescriptor(int descriptor) {
  return reinterpret_cast<HANDLE>(static_cast<intptr_t>(descriptor));
}

}  // namespace quill
