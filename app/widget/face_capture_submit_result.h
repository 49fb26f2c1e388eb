/*
 * Holds the answer a submission gives to the capture flow and the phases that flow moves through.
 */
#pragma once

#include <QString>

namespace corvantile {

// What a face photo submission answered.
struct FaceCaptureSubmitResult
{
    bool ok = false;
    // May be blank; the flow then shows a text of its own.
    QString message;

    [[nodiscard]] static FaceCaptureSubmitResult success(QString text = {}) { return {true, std::move(text)}; }
    [[nodiscard]] static FaceCaptureSubmitResult failure(QString text = {}) { return {false, std::move(text)}; }
};

enum class FaceCapturePhase {
    initializing,
    cameraDenied,
    cameraError,
    ready,
    capturing,
    submitting,
    failed,
    succeeded
};

} // namespace corvantile
