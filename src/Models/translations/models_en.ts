<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>models</name>
    <message>
        <source>未命名图文教程</source>
        <translation>Untitled Tutorial</translation>
    </message>
</context>
</TS>
