#pragma once
// A check of the download on a device: when its object starts it fetches "p001main" from
// its content server (the scene field "baseUrl") into the data folder with a speed limit
// of 200 KB/s, logging each chunk and the end.
#include <memory>
#include <string>

#include "content/download/web_request_download.h"
#include "engine/component.h"

class WebRequestDownloadTest : public engine::Component {
 public:
  void Configure(const engine::Params& params) override;
  void Start() override;

  std::unique_ptr<WebRequestDownload> request;

 private:
  engine::Task Run();
  std::string baseUrl_;
};
