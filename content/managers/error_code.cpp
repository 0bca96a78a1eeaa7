/*
 * Maps the enumerators of emErrorCode to string literals that spell them, so the returned pointer
 * stays valid for the whole run and must not be freed. The switch has no default label, which lets
 * a compiler that warns about unhandled enumerators point at a code added to the enum but not
 * here.
 */
#include "content/managers/error_code.h"

const char* ErrorCodeName(emErrorCode code) {
  switch (code) {
    case emErrorCode::None: return "None";
    case emErrorCode::ParameterError: return "ParameterError";
    case emErrorCode::TimeOut: return "TimeOut";
    case emErrorCode::PreprocessError: return "PreprocessError";
    case emErrorCode::LoadMainManifestFailed: return "LoadMainManifestFailed";
    case emErrorCode::LoadResourcesManiFestFailed: return "LoadResourcesManiFestFailed";
    case emErrorCode::LoadResourcesPackagesFailed: return "LoadResourcesPackagesFailed";
    case emErrorCode::LoadNewMainManifestFailed: return "LoadNewMainManifestFailed";
    case emErrorCode::LoadNewResourcesManiFestFailed: return "LoadNewResourcesManiFestFailed";
    case emErrorCode::NotFindAssetBundle: return "NotFindAssetBundle";
    case emErrorCode::InvalidURL: return "InvalidURL";
    case emErrorCode::ServerNoResponse: return "ServerNoResponse";
    case emErrorCode::DownloadFailed: return "DownloadFailed";
    case emErrorCode::DownloadMainConfigFileFailed: return "DownloadMainConfigFileFailed";
    case emErrorCode::DownloadAssetBundleFailed: return "DownloadAssetBundleFailed";
    case emErrorCode::InvalidPackageName: return "InvalidPackageName";
  }
  // Reached by a value outside the enumerators, such as 7 cast to the type; it reads the same as
  // None.
  return "None";
}
