#pragma once
// A temporary folder removed with the test.
#include <QTemporaryDir>
#include <string>

namespace tlvtest {
class TempDir {
public:
    TempDir() { dir_.setAutoRemove(true); }
    std::string path() const { return dir_.path().toStdString(); }
    std::string file(const std::string& name) const { return path() + "/" + name; }

private:
    QTemporaryDir dir_;
};
}  // namespace tlvtest
