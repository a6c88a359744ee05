/*
 * Formats finite numbers as text and replaces files in one step. The two savers build the whole
 * content in memory through FORMATVALUE, so a value that is refused ends the save before the file
 * system is touched. Only then does WRITETEXTFILEATOMICALLY create a temporary file, set its
 * permissions, write, flush, close and rename it, in that order.
 */
#include "io/writer.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool FORMATVALUE(double value, int digits, std::string& text)
{
    if (!std::isfinite(value)) return false;
    if (value == 0) value = 0;     // no minus sign on a negative zero
    if (digits > 17) digits = 17;  // 17 significant digits hold every double exactly
    // The longest fixed text fits: about 310 integer digits for the largest double, or some 340
    // decimals for the smallest one at 17 digits.
    char buf[400];
    std::to_chars_result res{};
    if (digits <= 0) {
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 4);
    } else {
        // The decimal exponent after rounding to the digits asked for, taken
        // from the scientific form so that 9.99..96 rounding up to 10 counts.
        char sci[64];
        // For 9.996 and 3 digits this gives 1.00e+01, so the exponent is 1, one decimal is kept
        // and the text is 10.0; the unrounded exponent 0 would give 10.00, one digit too many.
        const auto s = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, digits - 1);
        const char* e = static_cast<const char*>(std::memchr(sci, 'e', static_cast<std::size_t>(s.ptr - sci)));
        int exponent = 0;
        // from_chars accepts a minus sign but not a plus, so a plus is stepped over.
        if (e != nullptr) std::from_chars(e + (e[1] == '+' ? 2 : 1), s.ptr, exponent);
        const int decimals = std::max(0, digits - 1 - exponent);
        res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    }
    if (res.ec != std::errc()) return false;
    const std::size_t length = static_cast<std::size_t>(res.ptr - buf);
    // Only the significant-digit form can need padding, as four decimals already take six
    // characters.
    text.assign(length < 6 ? 6 - length : 0, ' ');
    text.append(buf, length);
    return true;
}

bool SAVEDATAVECTOR(const RBOX& DATABOX, const LONGVECTOR& DATAVECTOR, const std::string& DATAFILENAME,
                    std::string& error, int digits)
{
    std::string content;
    std::string value;
    const int n = std::min<int>(DATABOX.NOPUNCT, LONGVECTOR::HIGH + 1);
    // A negative count must become 0 before the cast, or it would turn into a huge size.
    content.reserve(static_cast<std::size_t>(std::max(n, 0)) * 14);
    for (int t = 0; t < n; ++t) {
        if (!FORMATVALUE(DATAVECTOR[t], digits, value)) {
            error = "value " + std::to_string(t) + " of the series is not a finite number";
            return false;
        }
        content += value;
        content += "\r\n";
    }
    return WRITETEXTFILEATOMICALLY(DATAFILENAME, content, error);
}

bool SAVEPOINTS(const POINTSVECTOR& POINTS, int count, const std::string& FILENAME, std::string& error, int digits)
{
    std::string content;
    std::string xText;
    std::string yText;
    const int n = std::min<int>(count, POINTSVECTOR::HIGH + 1);
    for (int t = 0; t < n; ++t) {
        if (!FORMATVALUE(POINTS[t].X, digits, xText) || !FORMATVALUE(POINTS[t].Y, digits, yText)) {
            error = "point " + std::to_string(t) + " is not a finite number";
            return false;
        }
        content += xText;
        content += ' ';
        content += yText;
        content += "\r\n";
    }
    return WRITETEXTFILEATOMICALLY(FILENAME, content, error);
}

bool WRITETEXTFILEATOMICALLY(const std::string& path, const std::string& content, std::string& error)
{
    std::string temp = path + ".tmpXXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The code is passed by value because close and unlink may overwrite errno. Use this only
    // while fd is still open.
    auto fail = [&](int code) {
        error = std::strerror(code);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    // The new file gets the permissions of the one it replaces, or those of a
    // freshly created file.
    struct stat old {};
    mode_t mode = 0;
    if (::stat(path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        // The mask can be read only by setting it, so it is put back at once.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    // mkstemp creates the file readable and writable by its owner alone, hence the explicit mode.
    if (::fchmod(fd, mode) != 0) return fail(errno);

    const char* p = content.data();
    std::size_t left = content.size();
    // One write may take only part of the data, so the loop advances by what was accepted and
    // repeats an interrupted call.
    while (left > 0) {
        const ssize_t written = ::write(fd, p, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        p += written;
        left -= static_cast<std::size_t>(written);
    }
    // Flushing comes before the rename so that path never names content still waiting to reach the
    // disk.
    if (::fsync(fd) != 0) return fail(errno);
    // A failed close does not go through fail, which would close the descriptor a second time.
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}
