// The Windows serial port. Not part of the Linux build; kept beside the POSIX
// one so both follow the contract in serial_port.h.
#ifdef _WIN32

#include <windows.h>

#include <string>

#include "serial_port.h"

namespace quill {

namespace {

std::string systemText(DWORD code) {
  char text[256] = {};
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                 sizeof text, nullptr);
  std::string s = text;
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == '.')) s.pop_back();
  return s;
}

class Win32SerialPort : public SerialPort {
 public:
  ~Win32SerialPort() override { close(); }

  bool open(const std::string& devicePath) override {
    close();
    path_ = devicePath;
    error_ = OpenError::None;
    // "\\.\" reaches COM10 and above as well.
    const std::string name = devicePath.rfind("\\\\.\\", 0) == 0 ? devicePath : "\\\\.\\" + devicePath;
    handle_ = CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle_ != INVALID_HANDLE_VALUE) {
      // Only a communications device is a port; anything else is closed untouched.
      DCB probe{};
      probe.DCBlength = sizeof probe;
      if (GetFileType(handle_) != FILE_TYPE_CHAR || !GetCommState(handle_, &probe)) {
        close();
        error_ = OpenError::NotSerial;
        lastError_ = notSerialDeviceText(devicePath);
        return false;
      }
      // Reads return at once with what is there; a write may not stall for ever.
      COMMTIMEOUTS timeouts{};
      timeouts.ReadIntervalTimeout = MAXDWORD;
      timeouts.WriteTotalTimeoutConstant = 5000;
      SetCommTimeouts(handle_, &timeouts);
      return true;
    }
    const DWORD code = GetLastError();
    switch (code) {
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
        error_ = OpenError::NoSuchDevice;
        lastError_ = "There is no device " + devicePath + ".";
        break;
      case ERROR_ACCESS_DENIED:
      case ERROR_SHARING_VIOLATION:
        // Windows says "access denied" for a port another program holds.
        error_ = OpenError::InUse;
        lastError_ = devicePath + " is in use by another program.";
        break;
      default:
        error_ = OpenError::Other;
        lastError_ = devicePath + ": " + systemText(code) + ".";
    }
    return false;
  }

  void close() override {
    if (handle_ == INVALID_HANDLE_VALUE) return;
    CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }
  bool isOpen() const override { return handle_ != INVALID_HANDLE_VALUE; }
  OpenError openError() const override { return error_; }

  ConfigureResult configure(int baudRate) override {
    ConfigureResult result;
    dcb_.DCBlength = sizeof dcb_;
    if (!GetCommState(handle_, &dcb_)) result.stateRead = false;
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
    if (!SetCommState(handle_, &dcb_)) result.stateSet = false;
    return result;
  }

  bool bytesWaiting(size_t& count) override {
    COMSTAT status{};
    DWORD errors = 0;
    count = 0;
    if (!ClearCommError(handle_, &errors, &status)) return failed("reading");
    count = status.cbInQue;
    return true;
  }

  bool read(uint8_t* into, size_t count, size_t& got) override {
    DWORD n = 0;
    got = 0;
    if (!ReadFile(handle_, into, static_cast<DWORD>(count), &n, nullptr)) return failed("reading");
    got = n;
    return true;
  }

  bool write(const uint8_t* bytes, size_t count) override {
    while (count > 0) {
      DWORD n = 0;
      if (!WriteFile(handle_, bytes, static_cast<DWORD>(count), &n, nullptr)) return failed("writing to");
      if (n == 0) {
        lastError_ = "writing to " + path_ + " made no progress for 5 seconds";
        return false;
      }
      bytes += n;
      count -= n;
    }
    return true;
  }

  bool drain() override { return FlushFileBuffers(handle_) ? true : failed("waiting for"); }
  std::string lastError() const override { return lastError_; }

 private:
  bool failed(const std::string& verb) {
    lastError_ = verb + " " + path_ + " failed (" + systemText(GetLastError()) + ")";
    return false;
  }

  HANDLE handle_ = INVALID_HANDLE_VALUE;
  std::string path_;
  OpenError error_ = OpenError::None;
  std::string lastError_;
  DCB dcb_{};  // outlives a failed GetCommState, like the old line settings
};

}  // namespace

std::unique_ptr<SerialPort> makeSystemSerialPort() { return std::make_unique<Win32SerialPort>(); }

}  // namespace quill

#endif  // _WIN32
