// The Windows serial port: an exclusive handle to \\.\COMn, reads that return
// at once with what is waiting, writes that give up after a stall.
#include <windows.h>

#include <cwctype>
#include <string>

#include "serial_port.h"
#include "win32_text.h"
#include "traced_serial_port.h"

namespace quill {

namespace {

// How long a write may go without the driver taking a single byte.
constexpr DWORD kWriteStallLimitMs = 5000;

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
    lastError_.clear();
    const std::wstring name = systemName(devicePath);
    if (name.empty()) return openFailed(ERROR_FILE_NOT_FOUND);
    // No sharing: while this handle lives, every other open of the port fails.
    // Never created or truncated: a wrong name must not make or empty a file.
    HANDLE claim = CreateMutexW(nullptr, FALSE, claimName(name).c_str());
    if (claim && GetLastError() == ERROR_ALREADY_EXISTS) {
      CloseHandle(claim);
      return openFailed(ERROR_SHARING_VIOLATION);
    }
    HANDLE h = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           0, nullptr);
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
    // Reads return at once with what is there; one write call gives up after
    // the stall limit (write() then tells a stall from progress).
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = MAXDWORD;
    timeouts.WriteTotalTimeoutConstant = kWriteStallLimitMs;
    if (!SetCommTimeouts(h, &timeouts)) {
      const DWORD code = GetLastError();
      CloseHandle(h);
      if (claim) CloseHandle(claim);
      return openFailed(code);
    }
    handle_ = h;
    claim_ = claim;
    return true;
  }

  void close() override {
    if (handle_ == INVALID_HANDLE_VALUE) return;
    CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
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
      failed("reading the settings of " + path_ + " failed");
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
      failed("setting up " + path_ + " failed");
    }
    return result;
  }

  bool bytesWaiting(size_t& count) override {
    count = 0;
    if (!isOpen()) return notOpen();
    COMSTAT status{};
    DWORD errors = 0;
    if (!ClearCommError(handle_, &errors, &status)) return failed("reading " + path_ + " failed");
    count = status.cbInQue;
    return true;
  }

  bool read(uint8_t* into, size_t count, size_t& got) override {
    got = 0;
    if (!isOpen()) return notOpen();
    while (got < count) {
      const size_t left = count - got;
      const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
      DWORD n = 0;
      if (!ReadFile(handle_, into + got, chunk, &n, nullptr)) return failed("reading " + path_ + " failed");
      if (n == 0) break;  // nothing more waiting
      got += n;
    }
    return true;
  }

  bool write(const uint8_t* bytes, size_t count) override {
    if (!isOpen()) return notOpen();
    while (count > 0) {
      const DWORD chunk = count > (1u << 30) ? (1u << 30) : static_cast<DWORD>(count);
      DWORD n = 0;
      if (!WriteFile(handle_, bytes, chunk, &n, nullptr)) return failed("writing to " + path_ + " failed");
      // The time-out ran out before the driver took a single byte.
      if (n == 0) {
        lastError_ = "writing to " + path_ + " made no progress for " +
                     std::to_string(kWriteStallLimitMs / 1000) + " seconds";
        return false;
      }
      bytes += n;
      count -= n;
    }
    return true;
  }

  bool drain() override {
    if (!isOpen()) return notOpen();
    if (!FlushFileBuffers(handle_)) return failed("waiting for " + path_ + " to send failed");
    return true;
  }

  std::string lastError() const override { return lastError_; }

 private:
  bool openFailed(DWORD code) {
    switch (code) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
      case ERROR_INVALID_NAME:
        error_ = OpenError::NoSuchDevice;
        lastError_ = "There is no device " + path_ + ".";
        break;
      case ERROR_ACCESS_DENIED:
      case ERROR_SHARING_VIOLATION:
        // Windows says "access denied" for a port another program holds.
        error_ = OpenError::InUse;
        lastError_ = path_ + " is in use by another program.";
        break;
      default:
        error_ = OpenError::Other;
        lastError_ = path_ + ": " + win32ErrorText(code) + ".";
    }
    return false;
  }

  bool notOpen() {
    lastError_ = path_ + " is not open";
    return false;
  }

  bool failed(const std::string& what) {
    lastError_ = what + " (" + win32ErrorText(GetLastError()) + ")";
    return false;
  }

  HANDLE handle_ = INVALID_HANDLE_VALUE;
  HANDLE claim_ = nullptr;
  std::string path_;
  OpenError error_ = OpenError::None;
  std::string lastError_;
  DCB dcb_{};  // outlives a failed GetCommState, like the old line settings
};

}  // namespace

std::unique_ptr<SerialPort> makeSystemSerialPort() {
  return traceIfAsked(std::make_unique<Win32SerialPort>());
}

}  // namespace quill
