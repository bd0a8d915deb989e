#pragma once

#include <string>

#include "engine/fx/ImageEffects.h"

// A radial blur over the camera's image.
class GD_IE_RadialBlurFilter : public engine::ImageEffect
{
public:
    static constexpr const char* kShader = "IE/RadialBlurFilter";

    float SampleDist = 1.0f;
    float SampleStrength = 2.2f;

    GD_IE_RadialBlurFilter() { shader = kShader; }
    // One camera image: the source reaches the shader only as "_MainTex".
    void OnRenderImage(const std::string& source);

    void OnFirstFrame() override;
};
