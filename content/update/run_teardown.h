#pragma once
// What a downloader's run has under way, ended when the run stops: the address check
// first, then the container transfers, aborted or cancelled (a cancelled transfer keeps
// its resume point for the next run).
#include <memory>

class AssetBundleDownloader;
class URLVerifier;

void StopRunTransfers(std::unique_ptr<URLVerifier>& verifier, std::unique_ptr<AssetBundleDownloader>& bundles,
                      bool abort);
