#pragma once

#include "database.h"

#include <string>

namespace devserver {

class RequestContext;
struct ServerState;

// Stores the multipart part `field` of the request as an image under a generated name and gives its
// path on this server ("/uploads/<name>"). 422 when the part is missing or its bytes are not one whole PNG,
// JPEG or WebP image (see checkedImageExtension); 413 when it is larger than maxBytes.
std::string storeImageUpload(
    RequestContext &ctx, const std::string &field, const std::string &prefix, std::size_t maxBytes = 5 * 1024 * 1024);

// Deletes the stored file behind an upload path once its record no longer refers to it; anything that is not
// an upload path of this server is left alone.
void removeStoredUpload(const ServerState &state, const Json &url);

} // namespace devserver
