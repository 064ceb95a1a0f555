#include "content/ContentRegistry.h"

namespace content {

void RegisterContent() {}

} // namespace content
