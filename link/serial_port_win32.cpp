// The Windows serial port: an exclusive handle to \\.\COMn, reads that return
// at once with what is waiting, writes that give up after a stall, and a
// one-byte read standing ready while nothing waits, whose completion wakes
// the event host.
#include <windows.h>

#include <algorithm>
#include <cwctype>
#include <string>

#include "serial_port.h"
#include "traced_serial_port.h"
#include "wait_handle_win32.h"
#include "win32_text.h"

namespace quill {

namespace {

// How long the standing read waits for a first byte. When it runs out the
// host wakes once with nothing to read and the link watches again from its
// next tick; kept well below the 32-bit limit, which Wine mishandles.
constexpr DWORD kWakeReadLimitMs = 60 * 60 * 1000;

// "COM5" and "\\.\COM5" both name the port; the long form is the only one
// that reaches COM10 and above.
std::wstring systemName(const std::string& devicePath) {
  const std::string full = devicePath.rfind("\\\\.\\", 0) == 0 ? devicePath : "\\\\.\\" + devicePath;
  return widen(full);
}

// A name every program of ours opening this port shares. The Windows serial
// driver already refuses a second open; Wine does not, and this keeps two of
// our programs off one port there as well.
std::wstring claimName(const std::wstring& device) {
  std::wstring name = L"Local\\quill-port-";
  for (wchar_t c : device.substr(4)) name.push_back(c == L'\\' ? L'_' : towupper(c));
  return name;
}

class Win32SerialPort : public SerialPort {
 public:
  Win32SerialPort() = default;
  ~Win32SerialPort() override { close(); }
  Win32SerialPort(const Win32SerialPort&) = delete;
  Win32SerialPort& operator=(const Win32SerialPort&) = delete;

  bool open(const std::string& devicePath) override {
    close();
    path_ = devicePath;
    error_ = OpenError::None;
    lastError_ = Message();
    const std::wstring name = systemName(devicePath);
    if (name.empty()) return openFailed(ERROR_FILE_NOT_FOUND);
    // No sharing: while this handle lives, every other open of the port fails.
    // Never created or truncated: a wrong name must not make or empty a file.
    HANDLE claim = CreateMutexW(nullptr, FALSE, claimName(name).c_str());
    if (claim && GetLastError() == ERROR_ALREADY_EXISTS) {
      CloseHandle(claim);
      return openFailed(ERROR_SHARING_VIOLATION);
    }
    // Overlapped, so that a read can stand ready without holding up the rest.
    HANDLE h = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_FLAG_OVERLAPPED, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD code = GetLastError();
      if (claim) CloseHandle(claim);
      return openFailed(code);
    }
    // Only a communications device is a port; anything else is closed untouched.
    DCB probe{};
    probe.DCBlength = sizeof probe;
    if (GetFileType(h) != FILE_TYPE_CHAR || !GetCommState(h, &probe)) {
      CloseHandle(h);
      if (claim) CloseHandle(claim);
      error_ = OpenError::NotSerial;
      lastError_ = notSerialDeviceText(devicePath);
      return false;
    }
    // A read returns at once with what is there, and one that finds nothing
    // waits for the first byte (read() asks only for bytes that wait); one
    // write call gives up after the stall limit (write() then tells a stall
    // from progress).
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.ReadTotalTimeoutMultiplier = MAXDWORD;
    timeouts.ReadTotalTimeoutConstant = kWakeReadLimitMs;
    timeouts.WriteTotalTimeoutConstant = static_cast<DWORD>(kWriteStallLimitMs);
    if (!SetCommTimeouts(h, &timeouts)) {
      const DWORD code = GetLastError();
      CloseHandle(h);
      if (claim) CloseHandle(claim);
      return openFailed(code);
    }
    ioDone_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!ioDone_) {
      const DWORD code = GetLastError();
      CloseHandle(h);
      if (claim) CloseHandle(claim);
      return openFailed(code);
    }
    handle_ = h;
    claim_ = claim;
    original_ = probe;
    // Without the standing read the link sees input on its ticks only.
    wake_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (wake_ && !armWake()) stopWaking();
    lastError_ = Message();
    return true;
  }

  void close() override {
    if (handle_ == INVALID_HANDLE_VALUE) return;
    stopWaking();
    // Another program (or a console on this port) finds its settings again.
    SetCommState(handle_, &original_);
    CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    CloseHandle(ioDone_);
    ioDone_ = nullptr;
    if (claim_) CloseHandle(claim_);
    claim_ = nullptr;
  }
  bool isOpen() const override { return handle_ != INVALID_HANDLE_VALUE; }
  OpenError openError() const override { return error_; }

  ConfigureResult configure(int baudRate) override {
    if (!isOpen()) return {false, false};
    ConfigureResult result;
    dcb_.DCBlength = sizeof dcb_;
    if (!GetCommState(handle_, &dcb_)) {
      result.stateRead = false;
      failed(PortStep::ReadSettings);
    }
    dcb_.BaudRate = static_cast<DWORD>(baudRate);
    dcb_.fBinary = 1;
    dcb_.fParity = 0;
    dcb_.fOutxCtsFlow = 0;
    dcb_.fOutxDsrFlow = 0;
    dcb_.fDtrControl = DTR_CONTROL_ENABLE;
    dcb_.fDsrSensitivity = 0;
    dcb_.fTXContinueOnXoff = 0;
    dcb_.fOutX = 0;
    dcb_.fInX = 0;
    dcb_.fErrorChar = 0;
    dcb_.fNull = 0;
    dcb_.fRtsControl = RTS_CONTROL_ENABLE;
    dcb_.fAbortOnError = 0;
    dcb_.XonLim = 0;
    dcb_.XoffLim = 0;
    dcb_.ByteSize = 8;
    dcb_.Parity = NOPARITY;
    dcb_.StopBits = ONESTOPBIT;
    dcb_.ErrorChar = '?';
    dcb_.EofChar = 0;
    dcb_.EvtChar = 0;
    if (!SetCommState(handle_, &dcb_)) {
      result.stateSet = false;
      failed(PortStep::ApplySettings);
    }
    return result;
  }

  bool bytesWaiting(size_t& count) override {
    count = 0;
    if (!isOpen()) return notOpen();
    DWORD queued = 0;
    if (!waitingInDriver(queued)) return false;
    count = queued + (haveEarly_ ? 1 : 0);
    if (count == 0 && wake_) {
      if (!armWake()) return false;
      count = haveEarly_ ? 1 : 0;
    }
    return true;
  }

  bool read(uint8_t* into, size_t count, size_t& got) override {
    got = 0;
    if (!isOpen()) return notOpen();
    if (count == 0) return true;
    DWORD queued = 0;
    if (!waitingInDriver(queued)) return false;
    if (haveEarly_) {
      into[got++] = early_;
      haveEarly_ = false;
    }
    // Only what waits: a read that found nothing would wait for the first byte.
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>({count - got, queued, size_t{1} << 30}));
    if (chunk == 0) return true;
    DWORD n = 0;
    if (!overlapped([&](OVERLAPPED* o) { return ReadFile(handle_, into + got, chunk, nullptr, o); }, n))
      return failed(PortStep::Read);
    got += n;
    return true;
  }

  bool write(const uint8_t* bytes, size_t count) override {
    if (!isOpen()) return notOpen();
    while (count > 0) {
      const DWORD chunk = count > (1u << 30) ? (1u << 30) : static_cast<DWORD>(count);
      DWORD n = 0;
      if (!overlapped([&](OVERLAPPED* o) { return WriteFile(handle_, bytes, chunk, nullptr, o); }, n))
        return failed(PortStep::Write);
      // The time-out ran out before the driver took a single byte.
      if (n == 0) {
        lastError_ = writeStallText(path_);
        return false;
      }
      bytes += n;
      count -= n;
    }
    return true;
  }

  bool drain() override {
    if (!isOpen()) return notOpen();
    if (!FlushFileBuffers(handle_)) return failed(PortStep::Drain);
    return true;
  }

  Message lastError() const override { return lastError_; }

  // Ready (signalled) once the standing read has a byte: the host wakes then.
  int inputDescriptor() const override { return isOpen() && wake_ ? descriptorOfHandle(wake_) : -1; }

 private:
  // Runs one overlapped call to its end; `n` is what it moved. The event is
  // the port's own, made once: each one made and closed costs Wine two more
  // trips to its server per read and per write.
  template <typename Call>
  bool overlapped(Call call, DWORD& n) {
    OVERLAPPED o{};
    o.hEvent = ioDone_;
    const bool ok = call(&o) || GetLastError() == ERROR_IO_PENDING;
    return ok && GetOverlappedResult(handle_, &o, &n, TRUE);
  }

  bool driverQueue(DWORD& queued) {
    COMSTAT status{};
    DWORD errors = 0;
    if (!ClearCommError(handle_, &errors, &status)) return failed(PortStep::Read);
    queued = status.cbInQue;
    return true;
  }

  // What waits in the driver behind the standing read's byte. When bytes
  // wait while that read is still under way, it is ended first and keeps the
  // first of them: the count is exact and read() keeps the order.
  bool waitingInDriver(DWORD& queued) {
    if (!settleWake(false) || !driverQueue(queued)) return false;
    if (queued > 0 && wakePending_ && (!settleWake(true) || !driverQueue(queued))) return false;
    return true;
  }

  // Starts the one-byte read that signals wake_ when the first byte comes.
  bool armWake() {
    if (wakePending_ || haveEarly_) return true;
    wakeRead_ = OVERLAPPED{};
    wakeRead_.hEvent = wake_;
    if (ReadFile(handle_, &early_, 1, nullptr, &wakeRead_)) {
      DWORD n = 0;
      GetOverlappedResult(handle_, &wakeRead_, &n, FALSE);
      haveEarly_ = n == 1;
      // A byte at once wakes the host all the same; none means it ran out at once.
      if (haveEarly_) SetEvent(wake_);
      else ResetEvent(wake_);
      return true;
    }
    if (GetLastError() != ERROR_IO_PENDING) return failed(PortStep::Read);
    wakePending_ = true;
    return true;
  }

  // Takes the standing read's outcome once it has one; with `cancel`, ends
  // it first if it is still waiting. Its event is reset either way.
  bool settleWake(bool cancel) {
    if (!wakePending_) return true;
    DWORD n = 0;
    if (!GetOverlappedResult(handle_, &wakeRead_, &n, FALSE)) {
      DWORD code = GetLastError();
      if (code == ERROR_IO_INCOMPLETE) {
        if (!cancel) return true;
        CancelIoEx(handle_, &wakeRead_);
        if (!GetOverlappedResult(handle_, &wakeRead_, &n, TRUE)) code = GetLastError();
        else code = ERROR_SUCCESS;
      }
      if (code != ERROR_SUCCESS && code != ERROR_OPERATION_ABORTED) {
        wakePending_ = false;
        ResetEvent(wake_);
        SetLastError(code);
        return failed(PortStep::Read);
      }
    }
    wakePending_ = false;
    ResetEvent(wake_);
    haveEarly_ = n == 1;
    return true;
  }

  void stopWaking() {
    if (wakePending_) {
      DWORD n = 0;
      CancelIoEx(handle_, &wakeRead_);
      GetOverlappedResult(handle_, &wakeRead_, &n, TRUE);
    }
    wakePending_ = false;
    haveEarly_ = false;
    if (wake_) CloseHandle(wake_);
    wake_ = nullptr;
  }

  bool openFailed(DWORD code) {
    switch (code) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
      case ERROR_INVALID_NAME:
        error_ = OpenError::NoSuchDevice;
        lastError_ = noSuchDeviceText(path_);
        break;
      case ERROR_ACCESS_DENIED:
      case ERROR_SHARING_VIOLATION:
        // Windows says "access denied" for a port another program holds.
        error_ = OpenError::InUse;
        lastError_ = portInUseText(path_);
        break;
      default:
        error_ = OpenError::Other;
        lastError_ = openRefusedText(path_, win32ErrorText(code));
    }
    return false;
  }

  bool notOpen() {
    lastError_ = portNotOpenText(path_);
    return false;
  }

  bool failed(PortStep step) {
    lastError_ = portStepFailedText(step, path_, win32ErrorText(GetLastError()));
    return false;
  }

  HANDLE handle_ = INVALID_HANDLE_VALUE;
  HANDLE claim_ = nullptr;
  std::string path_;
  OpenError error_ = OpenError::None;
  Message lastError_;
  DCB dcb_{};  // outlives a failed GetCommState, like the old line settings
  DCB original_{};  // what the port held before open, given back at close
  HANDLE ioDone_ = nullptr;  // for the reads and writes that run to their end
  HANDLE wake_ = nullptr;    // manual-reset; the standing read signals it
  OVERLAPPED wakeRead_{};
  bool wakePending_ = false;
  uint8_t early_ = 0;  // the byte the standing read took, not yet handed out
  bool haveEarly_ = false;
};

}  // namespace

std::unique_ptr<SerialPort> makeSystemSerialPort() {
  return traceIfAsked(std::make_unique<Win32SerialPort>());
}

}  // namespace quill
