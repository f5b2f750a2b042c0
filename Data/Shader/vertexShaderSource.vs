#version 330 core
layout (location = 0) in vec3 aPos;
layout (location = 1) in vec3 aColor;
layout (location = 2) in vec2 aTexCoord;

uniform mat4 view;
uniform mat4 projection;
uniform mat4 transform;
uniform vec2 texPosInput;

out vec3 vertexColor;
out vec2 texCoord;

void main()
{
    gl_Position = projection * view * transform * vec4(aPos, 1.0);
    vertexColor = aColor;
    texCoord = aTexCoord + texPosInput;
}
