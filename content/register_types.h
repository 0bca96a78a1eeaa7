#pragma once
// Registers the content-pack layer's scene component types under the names scene files use.
void RegisterContentTypes();
