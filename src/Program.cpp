#include "Program.h"

#include "Main.h"

namespace vocarium {

Program::Program() {
    nameApplication();
    window = Main(state, outside.view());
    outside.setParent(window.get());
}

} // namespace vocarium
