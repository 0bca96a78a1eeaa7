/*
 * Handles whichever of the two pointers is set and leaves both null, so calling it again does
 * nothing.
 */
#include "content/update/run_teardown.h"

#include "content/download/url_verifier.h"
#include "content/update/asset_bundle_downloader.h"

void StopRunTransfers(std::unique_ptr<URLVerifier>& verifier, std::unique_ptr<AssetBundleDownloader>& bundles,
                      bool abort) {
  if (verifier) {
    verifier->Abort();
    verifier.reset();
  }
  if (bundles) {
    abort ? bundles->Abort() : bundles->Cancel();
    bundles.reset();
  }
}
