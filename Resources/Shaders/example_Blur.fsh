// The frosted background of pop-ups: each texel becomes the average of a square of taps
// around it, blurRadius texels to every side, sampleNum taps along each edge of the
// square, weighted by a tent so that near texels count more than far ones.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;

void main(void)
{
    vec4 sharp = texture2D(CC_Texture0, v_texCoord);
    if (blurRadius <= 0.0 || sampleNum < 2.0) {
        gl_FragColor = sharp * v_fragmentColor;
        return;
    }
    vec2 texel = vec2(1.0) / resolution;
    float spacing = 2.0 * blurRadius / (sampleNum - 1.0);
    vec4 total = vec4(0.0);
    float weights = 0.0;
    for (float i = 0.0; i < 64.0; i += 1.0) {
        if (i >= sampleNum) break;
        float dx = -blurRadius + i * spacing;
        for (float j = 0.0; j < 64.0; j += 1.0) {
            if (j >= sampleNum) break;
            float dy = -blurRadius + j * spacing;
            float w = (1.0 + blurRadius - abs(dx)) * (1.0 + blurRadius - abs(dy));
            total += texture2D(CC_Texture0, v_texCoord + vec2(dx, dy) * texel) * w;
            weights += w;
        }
    }
    gl_FragColor = (total / weights) * v_fragmentColor;
}
