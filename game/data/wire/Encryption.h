#pragma once

namespace VQX::Network::HttpDefine {

// The developers' switch that sends and reads the request and reply bodies plain (`HttpManager::SetNoEncryption`).
bool IsNoEncryption();
void SetNoEncryption(bool isOn);

} // namespace VQX::Network::HttpDefine
