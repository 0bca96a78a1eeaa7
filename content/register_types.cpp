#include "content/register_types.h"

// The content-pack layer has no scene component types a scene file names.
void RegisterContentTypes() { RegisterContentResets(); }
