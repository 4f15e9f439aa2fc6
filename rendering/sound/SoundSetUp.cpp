#include "rendering/sound/SoundSetUp.h"

#include "rendering/sound/SoundFiles.h"
#include "rendering/sound/SoundIds.h"
#include "rendering/sound/SoundResources.h"
#include "base/records/WholeFile.h"

#include <cstdint>

namespace zarle {

long SaveResToFile(int id, std::string_view type, const std::string& path) {
    const auto bytes = ReadProgramResource(id, type);
    if (!bytes) return ResourceNotFound;
    // Whole or not at all: a sound the disk cannot take leaves the one of before, never one cut off.
    const auto* data = reinterpret_cast<const uint8_t*>(bytes->data());
    return ReplaceFile(path, {data, bytes->size()}).empty() ? 0 : FileAccessError;
}

void SetUpSounds(const std::string& appPath) {
    for (int id = FirstSoundId; id <= LastSoundId; ++id)
        SaveResToFile(id, "SOUND", SoundTempPath(appPath, id));
}

} // namespace zarle
