#pragma once

#include "core/Registry.h"

namespace vocarium {

// The machine-wide values on Linux: the system-wide settings file of the
// program (/etc/xdg/Vocarium/Vocarium.conf), a key path "A\B\C" being its
// section [A\B\C] and the value a name in it. The folder of the
// system-information tool, when that file does not name one, is found on PATH:
// the folder of the first of the desktops' tools there.
class SystemRegistry final : public Registry {
public:
    RegistryValue read(std::uint32_t root, const QString& keyName, const QString& valueName,
                       int bufferBytes) override;
};

} // namespace vocarium
