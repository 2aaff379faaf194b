{
  "dialog": {
    "width": 7200,
    "height": 5400,
    "buttons": [
      { "caption": "OK", "answer": 1 },
      { "caption": "Cancel", "answer": 2 },
      { "caption": "Help", "answer": 3 }
    ]
  }
}
