/*
 * Maps each logical name to one KeptFile, so callers share a single decoded copy.
 */
#include "world/keptfile.h"

#include <map>

namespace tlv {

std::shared_ptr<const DataFile> KeptDataFile(const std::string& logical) {
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<KeptFile<DataFile>>, std::less<>> files;
    KeptFile<DataFile>* file = nullptr;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        auto& slot = files[logical];
        if (!slot) slot = std::make_unique<KeptFile<DataFile>>(logical);
        file = slot.get();
    }
    // Called after the map's lock is released, so a slow read holds up only callers of the same
    // name; entries are never erased, so the pointer stays valid.
    return file->get([](const std::string& path) { return DataFile::Read(path); });
}

}  // namespace tlv
