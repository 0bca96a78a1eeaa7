#pragma once
// Registers the content-pack layer's scene component types under the names scene files
// use, and its resets between two games in one process (RegisterContentResets).
void RegisterContentTypes();
void RegisterContentResets();
