// A fresh directory that is removed with all it holds: a home for saves that nobody wants to keep.
#pragma once

#include <string>

namespace marvoni {

class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return directory; }
    std::string operator/(const std::string& name) const { return directory + '/' + name; }

private:
    std::string directory;
};

} // namespace marvoni
