// A fresh directory for one test, removed with everything in it afterwards.
#ifndef E2E_HARNESS_TEMP_DIR_H
#define E2E_HARNESS_TEMP_DIR_H

#include <string>

namespace e2e {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace e2e

#endif
