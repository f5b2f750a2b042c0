#version 330 core
in vec3 vertexColor;
in vec2 texCoord;

uniform sampler2D ourTexture;
uniform vec4 colorTest1;
uniform float myTransparency;
uniform int testSwitcher;

out vec4 FragColor;

void main()
{
    if (testSwitcher == 1) {
        // Lines in a flat colour.
        FragColor = colorTest1;
    } else if (testSwitcher == 2) {
        // Glyph coverage sits in the red channel.
        float coverage = texture(ourTexture, texCoord).r;
        FragColor = vec4(colorTest1.rgb, colorTest1.a * coverage);
    } else {
        // The tint is added to the picture; transparency scales its alpha.
        vec4 texel = texture(ourTexture, texCoord);
        FragColor = vec4(clamp(texel.rgb * vertexColor + colorTest1.rgb, 0.0, 1.0), texel.a * myTransparency);
    }
}
