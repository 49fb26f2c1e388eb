#include "uploads.h"

#include "api_error.h"
#include "crypto.h"
#include "module.h"
#include "router.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

namespace devserver {

namespace {

// The file extension for the image format of the bytes, or nothing.
std::string imageExtension(const std::string &bytes)
{
    if (bytes.size() >= 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0)
        return "png";
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xff\xd8\xff") == 0)
        return "jpg";
    if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WEBP") == 0)
        return "webp";
    return {};
}

std::string mediaType(const std::string &extension)
{
    if (extension == "png")
        return "image/png";
    if (extension == "webp")
        return "image/webp";
    return "image/jpeg";
}

} // namespace

std::string storeImageUpload(
    RequestContext &ctx, const std::string &field, const std::string &prefix, std::size_t maxBytes)
{
    if (!ctx.request.is_multipart_form_data() || !ctx.request.has_file(field.c_str()))
        failValidation("الملف مطلوب", { "body", field }, "missing");
    const auto file = ctx.request.get_file_value(field.c_str());
    if (file.content.size() > maxBytes)
        fail(413, "حجم الصورة أكبر من المسموح");
    const std::string extension = imageExtension(file.content);
    if (extension.empty())
        failValidation("الملف ليس صورة مدعومة (PNG أو JPEG أو WebP)", { "body", field }, "value_error");
    const std::string name = prefix + "-" + crypto::newId() + "." + extension;
    const auto path = ctx.server.uploadsDir / name;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(file.content.data(), static_cast<std::streamsize>(file.content.size()));
        if (!out)
            throw std::runtime_error("cannot write upload " + path.string());
    }
    return "/uploads/" + name;
}

Module uploadsModule()
{
    Module module;
    module.name = "uploads";
    module.routes = [](Router &router) {
        // Image loads carry no token; the generated names are not guessable.
        router.get(R"(/uploads/([a-z_]+-[0-9a-f-]{36}\.(png|jpg|webp)))",
            [](RequestContext &ctx) {
                std::ifstream in(ctx.server.uploadsDir / ctx.param(1), std::ios::binary);
                if (!in)
                    failNotFound();
                std::ostringstream bytes;
                bytes << in.rdbuf();
                ctx.response.status = 200;
                ctx.response.set_content(bytes.str(), mediaType(ctx.param(2)));
            },
            Router::Access::Public);
    };
    return module;
}

} // namespace devserver
