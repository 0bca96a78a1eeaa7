#include "content/register_types.h"

// The content-pack layer has no scene component types yet.
void RegisterContentTypes() {}
