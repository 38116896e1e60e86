#include "worldgen/lib/worldgen.h"

#include <QDir>

namespace worldgen {

void Generate(const Options& options) { QDir().mkpath(QString::fromStdString(options.out)); }

}  // namespace worldgen
