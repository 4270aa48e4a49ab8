// The chat view's page script: the chat view calls these functions by name.
//
// Warning to callers: addChatMessageItem inserts its message as HTML, as it is given. The
// page's content security policy refuses inline scripts and event handler attributes, but the
// caller must still escape every text that came from a player or the server before it builds
// the message HTML.

function chatViewMessagesParent() {
    return document.getElementsByClassName("chatMessagesContainer")[0];
}

function chatViewCurrentScrollPos() {
    return chatViewMessagesParent().scrollTop;
}

function chatViewMaxScrollPos() {
    var parent = chatViewMessagesParent();
    return parent.scrollHeight - parent.clientHeight;
}

// Within 10 pixels of the end counts as the end, so a new message keeps the view pinned there.
function isChatViewScrolledAtBottom() {
    return chatViewCurrentScrollPos() + 10 >= chatViewMaxScrollPos();
}

function scrollChatViewToPosition(position) {
    var parent = chatViewMessagesParent();
    parent.scrollTop = position;
    return parent.scrollTop;
}

function scrollChatViewToBottom() {
    var maxPos = chatViewMaxScrollPos();
    if (maxPos >= 0) {
        return scrollChatViewToPosition(maxPos + 100);
    }
    return maxPos;
}

function addChatMessageItem(messageHtml, useOddColor, manageScrolling, backgroundColor) {
    var parent = chatViewMessagesParent();
    var wasAtBottom = manageScrolling ? isChatViewScrolledAtBottom() : false;
    var item = document.createElement("div");
    item.className = useOddColor ? "chatMessageItemOdd" : "chatMessageItemEven";
    item.innerHTML = messageHtml + "<br>";
    // An empty colour keeps the class's even or odd colour.
    if (backgroundColor) {
        item.style.backgroundColor = backgroundColor;
    }
    parent.appendChild(item);
    if (manageScrolling && wasAtBottom) {
        scrollChatViewToBottom();
    }
    return parent.childElementCount;
}

function clearChatView() {
    var parent = chatViewMessagesParent();
    while (parent.firstChild) {
        parent.removeChild(parent.firstChild);
    }
}

// Depth first: an image gives its alternative text (emoticons), a line break a line feed,
// any other leaf its text.
function appendChatViewSelection(node, text) {
    if (!node.hasChildNodes()) {
        if (node.nodeName === "IMG") {
            return text + (node.getAttribute("alt") || "");
        }
        if (node.nodeName === "BR") {
            return text + "\n";
        }
        return text + (node.textContent || "");
    }
    for (var child = node.firstChild; child; child = child.nextSibling) {
        text = appendChatViewSelection(child, text);
    }
    return text;
}

function getChatViewSelection() {
    var selection = window.getSelection();
    var result = "";
    for (var i = 0; i < selection.rangeCount; ++i) {
        result += appendChatViewSelection(selection.getRangeAt(i).cloneContents(), "");
    }
    return result;
}

function selectAllChatViewText() {
    var range = document.createRange();
    range.selectNodeContents(chatViewMessagesParent());
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
}
